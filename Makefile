# Front door for newcomers: `make test` sets everything up and runs the tests.
BUILD ?= build
CONFIG ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build test test-asan fuzz play play-sim bench levels levels-check clean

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

# libFuzzer on the files the game reads from outside (tests/fuzz, one target a
# file), built by clang with AddressSanitizer and UndefinedBehaviorSanitizer in
# its own folder; each target runs FUZZ_SECONDS on its seeds in
# tests/fuzz/corpus/<target>/ (new inputs go to $(FUZZ_BUILD)/corpus/, never
# into the seeds), with the format's tokens from tests/fuzz/<target>.dict. A
# crash, a sanitizer report or a leak stops the run with the input kept in
# $(FUZZ_BUILD)/artifacts/. FUZZ_TARGETS picks some of them.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= level_file saved_record legacy_progress recording backend_request network_answer
# No function-type check: clang 14 cannot place its prologue data beside the
# split coroutine frames of the routines ("Cannot represent a difference
# across sections").
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined \
  -fno-omit-frame-pointer
fuzz:
	bash scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEADOW_WERROR=OFF -DMEADOW_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts; \
	  echo "fuzz: $$t for $(FUZZ_SECONDS) s"; \
	  UBSAN_OPTIONS=print_stacktrace=1 $(FUZZ_BUILD)/tests/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- \
	    $$(test -f tests/fuzz/$$t.dict && echo -dict=tests/fuzz/$$t.dict) \
	    $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t || exit 1; \
	done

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
	$(BUILD)/bench/level_bench
	$(BUILD)/bench/map_bench
	$(BUILD)/bench/bot_bench
	$(BUILD)/bench/wheel_bench
	$(BUILD)/bench/backend_bench
	$(BUILD)/bench/render_bench
	$(BUILD)/bench/render_particles_bench

# The levels: `levels` designs every level the tutorials do not own, fits
# its moves and stars with the level bot and draws docs/levels.md and
# docs/difficulty.png; `levels-check` measures all 300 shipped levels again
# (200 greedy and 200 random plays each) and fails naming any level outside
# the bounds. Neither is part of `make test`. LEVELS=A-B limits both.
LEVELS ?= 1-300
BOT_JOBS ?= 4
levels: build
	$(BUILD)/src/tools/meadow-sim design-levels --levels $(LEVELS) --jobs $(BOT_JOBS)

levels-check: build
	$(BUILD)/src/tools/meadow-sim levels-check --levels $(LEVELS) --jobs $(BOT_JOBS) > $(BUILD)/levels-check.json

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
