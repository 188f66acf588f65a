# Front door for newcomers: `make test` sets everything up and runs the tests.
BUILD ?= build
CONFIG ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build test test-asan play play-sim bench clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer in
# its own folder; any sanitizer report fails the run.
ASAN_BUILD ?= build-asan
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMEADOW_WERROR=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The game in a window; LEVEL=N goes straight into level N. play-sim runs the
# headless runner on a level instead and prints the board as JSON.
LEVEL ?=
play: build
	$(BUILD)/src/platform/sdl/meadow $(if $(LEVEL),--level $(LEVEL))

play-sim: build
	$(BUILD)/src/tools/meadow-sim show --level $(or $(LEVEL),1)

bench: build
	$(BUILD)/bench/engine_bench
	$(BUILD)/bench/board_bench
	$(BUILD)/bench/map_bench
	$(BUILD)/bench/bot_bench
	$(BUILD)/bench/backend_bench

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
