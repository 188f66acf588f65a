# Front door for newcomers: `make test` sets everything up and runs the tests.
BUILD ?= build
CONFIG ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build test play bench clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Until the window exists, playing means the headless runner on a level.
LEVEL ?= 1
play: build
	$(BUILD)/src/tools/meadow-sim show --level $(LEVEL)

bench: build
	$(BUILD)/bench/engine_bench

clean:
	rm -rf $(BUILD)
