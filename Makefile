# SPDX-FileCopyrightText: 2026 The Tallyroll developers
# SPDX-License-Identifier: MIT
#
# A thin front over CMake: `make run` builds and starts the game,
# `make test` builds and runs every test, `make test-sanitize` does the
# same with AddressSanitizer and UndefinedBehaviorSanitizer, and
# `make package` builds the Debian package, `make format-check` fails
# on a source that clang-format would change, and `make fuzz` runs the help
# file fuzzer (clang, libFuzzer) for FUZZ_SECONDS seconds.
#
# `run` builds the game alone (BUILD_TESTING off) in a folder of its own,
# so that switching between `make run` and `make test` rebuilds nothing
# that is already built in either.

BUILD_DIR ?= build
RUN_BUILD_DIR ?= build-run
ASAN_BUILD_DIR ?= build-asan
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# In CI a warning is an error.
CMAKE_FLAGS ?= $(if $(CI),-DTALLYROLL_WERROR=ON,)

.PHONY: all build run test test-sanitize fuzz package format format-check clean

all: build

# Everything: the game, its tests, the tools and the benchmarks.
build:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone, built and started as soon as can be.
run:
	cmake -S . -B $(RUN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(RUN_BUILD_DIR) -j $(JOBS) --target tallyroll
	$(RUN_BUILD_DIR)/app/tallyroll

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The Debian package, in the build folder.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

test-sanitize:
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DTALLYROLL_SANITIZE=ON -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure -j $(JOBS)

# The help file fuzzer: our code built by clang with libFuzzer's coverage and
# the sanitizers, in a folder of its own, run for FUZZ_SECONDS seconds.
fuzz:
	cmake -S . -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	    -DTALLYROLL_DEVELOPER_TOOLS=OFF -DTALLYROLL_FUZZ=ON
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS) --target help_fuzzer
	tests/fuzz/run_fuzzer.sh $(FUZZ_BUILD_DIR) $(FUZZ_SECONDS)

# Every C++ source as clang-format writes it.
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format:
	clang-format -i $(SOURCES)

format-check:
	clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf $(BUILD_DIR) $(RUN_BUILD_DIR) $(ASAN_BUILD_DIR) $(FUZZ_BUILD_DIR)
