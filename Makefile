# Front door for newcomers: `make test` sets everything up and runs the tests.
BUILD ?= build
CONFIG ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build test play play-sim bench clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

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

clean:
	rm -rf $(BUILD)
