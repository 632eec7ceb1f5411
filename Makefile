# The two commands a new machine needs: `make play` and `make test`.
PRESET ?= release
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: setup build play test asan bench format clean

setup:
	@bash tools/setup.sh

build: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@bash tools/play.sh

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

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

format:
	@find app engine game sdk tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-debug build-asan
