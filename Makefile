# make run: set up, build the window only and start it.
# make check: set up, build, and every test of the normal build (which
#   builds and checks the Debian package too): a few minutes, to run often.
# make test: make check, the Windows build's tests under Wine (make
#   test-windows), then the sanitized build (build-asan, clang): a short
#   fuzzing run of every libFuzzer target, and the same suites under
#   AddressSanitizer and UndefinedBehaviorSanitizer.
# make deb: the Debian package, build/kelvarn_VERSION_ARCH.deb, building only
#   what it holds.
# make bench: time both jobs (BENCH_SCALE makes the tree larger).
# make fuzz: fuzz every target for FUZZ_SECONDS (default 60) each.
# make windows: cross-build both programs for 64-bit Windows (those alone) and
#   pack build-windows/kelvarn-VERSION-win64.zip.
# Every build compiles through ccache when it is installed, in a cache that
# every clone on the machine shares (cmake/CompilerCache.cmake).
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
WINDOWS_BUILD ?= build-windows
# Warnings are errors, here as in CI: the same flags make the same compiler
# commands, whose objects the compiler cache then shares between a working
# tree and a fresh clone's check (WERROR=OFF for a build of work in progress).
WERROR ?= ON
CMAKE_FLAGS := -DKELVARN_WERROR=$(WERROR)
# Installs the base packages and those of the groups named after it.
DEPS := scripts/install-deps.sh

.PHONY: all configure build configure-asan build-asan configure-windows build-windows check test test-windows run deb \
  windows bench fuzz clean

all: build

configure:
	@$(DEPS)
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The sanitized build, with clang: the test suites alone (no window, package
# or benchmark) and the libFuzzer targets.
configure-asan:
	@$(DEPS) fuzz
	cmake -S . -B $(BUILD)-asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DKELVARN_SANITIZE=ON \
	  -DKELVARN_SUITES_ONLY=ON -DKELVARN_FUZZ=ON $(CMAKE_FLAGS)

build-asan: configure-asan
	cmake --build $(BUILD)-asan -j $(JOBS)

# The Linux kelvarn-cli is what the Windows one is compared with (make test-windows builds it).
configure-windows:
	@$(DEPS) windows
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) \
	  -DKELVARN_REFERENCE_CLI=$(CURDIR)/$(BUILD)/cli/kelvarn-cli

build-windows: configure-windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

check: build
	@$(DEPS) test package
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test: check test-windows build-asan
	@$(DEPS) test fuzz
	fuzz/run.sh $(BUILD)-asan 10
	ctest --test-dir $(BUILD)-asan --output-on-failure -j $(JOBS)

# The Windows programs under Wine; the window's tests on a virtual X display;
# the command line compared with the Linux build's.
# The Wine servers the tests kept running are ended afterwards, however the tests went.
test-windows: build build-windows
	status=0; xvfb-run -a -s "-screen 0 1024x768x24" ctest --test-dir $(WINDOWS_BUILD) --output-on-failure \
	  -j $(JOBS) || status=$$?; scripts/wine-stop.sh $(WINDOWS_BUILD); exit $$status

# The window's work folder for make run: beside the sources, where make clean never reaches.
RUN_WORKDIR ?= $(CURDIR)/workdir

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kelvarn
	mkdir -p $(RUN_WORKDIR)
	$(BUILD)/app/kelvarn --workdir $(RUN_WORKDIR)

deb: configure
	@$(DEPS) package
	cmake --build $(BUILD) -j $(JOBS) --target kelvarn_package_contents
	cd $(BUILD) && cpack -G DEB

windows: configure-windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target kelvarn kelvarn-cli
	scripts/package-windows.sh $(WINDOWS_BUILD)

# Timing of both jobs against just reading and copying the bytes (see bench/RESULTS.md).
bench: build
	@$(DEPS) bench
	bench/run.sh $(BUILD)

fuzz: configure-asan
	cmake --build $(BUILD)-asan -j $(JOBS) --target kelvarn_fuzzers
	fuzz/run.sh $(BUILD)-asan $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(WINDOWS_BUILD)
