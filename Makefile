# The two commands a new machine needs: `make play` and `make test`.
PRESET ?= release
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: setup build play test install package asan bench fuzz format clean

setup:
	@bash tools/setup.sh

build: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@bash tools/play.sh

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Installs the game as a desktop application under PREFIX (bin/henna, share/henna/, the
# menu entry, icons and AppStream metadata). DESTDIR works as usual for staging.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# A Debian package (build/henna_<version>_<arch>.deb) with its library dependencies declared.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# Tests under the address and undefined-behaviour sanitizers. The window tests run without
# leak checks: the X client libraries SDL loads keep allocations and are unloaded before the
# leak report, which then cannot even name them.
WINDOW_TESTS := WindowPlay|SdlBackendTest
asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS) -E '$(WINDOW_TESTS)'
	@cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -R '$(WINDOW_TESTS)'

bench: build
	@$(BUILD_DIR)/henna_bench

# Fuzzers (clang's libFuzzer under the address and undefined-behaviour sanitizers): each runs
# FUZZ_SECONDS over its seeds in fuzz/corpus/<name>/. Inputs it finds go to build-fuzz/corpus/
# (the committed seeds stay as they are), crashes to build-fuzz/artifacts/.
FUZZ_SECONDS ?= 60
FUZZERS := SaveFileFuzz:savefile SceneFuzz:scene RecordFuzz:record
fuzz: setup
	@command -v clang++ >/dev/null || { echo "fuzz: needs clang (apt-get install clang)" >&2; exit 1; }
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DHENNA_FUZZ=ON -DHENNA_BUILD_SDL=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@set -e; for f in $(FUZZERS); do name=$${f%%:*}; corpus=$${f#*:}; \
	  mkdir -p build-fuzz/corpus/$$corpus build-fuzz/artifacts; \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  build-fuzz/$$name -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/artifacts/$$corpus- build-fuzz/corpus/$$corpus fuzz/corpus/$$corpus; \
	done

format:
	@find app engine game sdk tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-debug build-asan
