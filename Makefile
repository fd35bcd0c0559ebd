# make run: set up, build and start the window. make test: set up, build, run every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# Warnings are errors in CI, where CI=true.
WERROR := $(if $(CI),ON,OFF)

.PHONY: all deps build test run clean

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

clean:
	rm -rf $(BUILD)
