# make run: set up, build and start the window. make test: set up, build, run every test.
# make bench: time both jobs (BENCH_SCALE makes the tree larger).
BUILD ?= build
JOBS ?= $(shell nproc)
# Warnings are errors in CI, where CI=true.
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps build test run bench clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARN_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

run: build
	$(BUILD)/app/kelvarn

# Timing of both jobs against just reading and copying the bytes (see bench/RESULTS.md).
bench: build
	bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
