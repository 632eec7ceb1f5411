# The two commands a new machine needs: `make play` and `make test`.
PRESET ?= release
BUILD_DIR := build
JOBS ?= $(shell nproc)

.PHONY: setup build play test web web-story serve-web install package asan tsan bench fuzz format clean

setup:
	@bash tools/setup.sh

build: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@bash tools/play.sh

# The browser game is built too: its test in the suite plays it in Chromium.
test: build web
	@cd $(BUILD_DIR) && HENNA_REQUIRE_BROWSER_TEST=1 HENNA_WEB_SITE="$(abspath $(WEB_DIR))" \
	  HENNA_WEB_RENDERS="$(abspath $(WEB_BUILD_DIR))" ctest --output-on-failure -j $(JOBS)

# The browser game: WEB_DIR (default build-web) then holds the static site and nothing else;
# its build files, and the full-size renders the browser test compares with, are in
# WEB_BUILD_DIR. The libraries it links are built once from Debian's sources and cached
# (tools/web/wasm-libs.sh).
WEB_DIR ?= build-web
WEB_BUILD_DIR ?= build-wasm
web: setup
	@JOBS=$(JOBS) bash tools/web/build.sh $(WEB_DIR) $(WEB_BUILD_DIR)

# Plays the browser game's whole story in Chromium by touch, to the wedding's photo and back
# (about 10 minutes: longer than the browser test in `make test`, which plays the first spa).
# SHOTS=DIR keeps a picture of every scene.
web-story: web
	@node tools/web/browser-test/play-story.mjs --site $(WEB_DIR) --query '?seed=1&pinclock=1' \
	  $(if $(SHOTS),--shots $(SHOTS))

# Serves WEB_DIR on HOST:PORT; HOST=0.0.0.0 lets a phone on the same network play it.
HOST ?= 127.0.0.1
PORT ?= 8080
serve-web: web
	@python3 tools/web/serve.py $(WEB_DIR) --host $(HOST) --port $(PORT)

# Installs the game as a desktop application under PREFIX (bin/henna, share/games/henna/, the
# menu entry, icons, AppStream metadata, manual page). DESTDIR works as usual for staging.
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# The Debian packages build/henna_<version>_<arch>.deb (the game, its library dependencies
# declared) and build/henna-data_<version>_all.deb (scenes, pictures, icons), checked with
# lintian: an error or a warning fails the target.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB
	@lintian --fail-on error,warning $(BUILD_DIR)/henna_*.deb $(BUILD_DIR)/henna-data_*.deb

# Tests under the address and undefined-behaviour sanitizers. The window tests run without
# leak checks: the X client libraries SDL loads keep allocations and are unloaded before the
# leak report, which then cannot even name them.
WINDOW_TESTS := WindowPlay|SdlBackendTest
asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS) -E '$(WINDOW_TESTS)'
	@cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS) -R '$(WINDOW_TESTS)'

# Tests under the thread sanitizer: the picture and file workers, the save writer, the photo's
# encoder. The window tests are left out: SDL's own threads and the X libraries are not built
# for it, so what it says of them is about code it cannot see. The crash tests fork a child
# that starts workers of its own, which the sanitizer allows only when told (die_after_fork=0).
TSAN_SKIPPED := $(WINDOW_TESTS)|GuardWindow|BrowserGame
tsan: setup
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	@cd build-tsan && TSAN_OPTIONS="halt_on_error=1 die_after_fork=0" ctest --output-on-failure -j $(JOBS) -E '$(TSAN_SKIPPED)'

bench: build
	@$(BUILD_DIR)/henna_bench

# Fuzzers (clang's libFuzzer under the address and undefined-behaviour sanitizers): each runs
# FUZZ_SECONDS over its seeds in fuzz/corpus/<name>/, FUZZ_FORK jobs at once, with explicit
# limits so that what they report is a real fault (a hang of 10 s, over 2 GB of memory), not a
# large legal value; fuzz/<name>.dict holds the words of a format. Inputs they find go to
# build-fuzz/corpus/ (the committed seeds stay as they are), crashes to build-fuzz/artifacts/.
# Every target runs even when one fails; the failures are listed at the end. A crash found
# belongs in fuzz/corpus/<name>/ once fixed, so `make test` replays it.
FUZZ_SECONDS ?= 60
FUZZ_FORK ?= 1
FUZZ_LIMITS ?= -timeout=10 -rss_limit_mb=2048 -max_len=262144
FUZZERS := SaveFileFuzz:savefile SceneFuzz:scene SceneRunFuzz:scene RecordFuzz:record \
  PrefsFuzz:prefs PromoListFuzz:promo CatalogueFuzz:catalogue JsonFuzz:json
fuzz: setup
	@command -v clang++ >/dev/null || { echo "fuzz: needs clang (apt-get install clang)" >&2; exit 1; }
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DHENNA_FUZZ=ON -DHENNA_BUILD_SDL=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@failed=""; for f in $(FUZZERS); do name=$${f%%:*}; corpus=$${f#*:}; \
	  mkdir -p build-fuzz/corpus/$$name build-fuzz/artifacts build-fuzz/logs; \
	  rm -f build-fuzz/artifacts/$$name-*; \
	  echo "fuzz: $$name for $(FUZZ_SECONDS) s"; \
	  if build-fuzz/$$name -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 $(FUZZ_LIMITS) \
	      $$( [ "$(FUZZ_FORK)" -gt 1 ] && echo "-fork=$(FUZZ_FORK) -ignore_crashes=1" ) \
	      $$( [ -f fuzz/$$corpus.dict ] && echo "-dict=fuzz/$$corpus.dict" ) \
	      -artifact_prefix=build-fuzz/artifacts/$$name- build-fuzz/corpus/$$name fuzz/corpus/$$corpus \
	      >build-fuzz/logs/$$name.log 2>&1 && \
	    ! ls build-fuzz/artifacts/$$name-* >/dev/null 2>&1; then \
	    echo "fuzz: $$name: no fault; $$(grep -a '^#[0-9]' build-fuzz/logs/$$name.log | tail -1)"; \
	  else echo "fuzz: $$name FOUND A FAULT (build-fuzz/logs/$$name.log)"; failed="$$failed $$name"; fi; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: faults found by:$$failed; inputs in build-fuzz/artifacts/"; exit 1; fi; \
	echo "fuzz: every target ran without a fault"

format:
	@find app engine game sdk tests bench fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf build build-debug build-asan build-web build-wasm
