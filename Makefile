# Front door for newcomers: `make test` sets everything up and runs the tests.
BUILD ?= build
CONFIG ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build test bench clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(CONFIG)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/engine_bench

clean:
	rm -rf $(BUILD)
