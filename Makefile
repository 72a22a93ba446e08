# Quillmarsh: Find the Way Out
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test (also under the sanitizers,
#               and the fuzzers); make check runs only the ordinary suite

BUILD ?= build
PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
            libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core nlohmann-json3-dev librsvg2-bin \
            libvorbis-dev libgtest-dev jq clang libclang-rt-14-dev clang-format-14
# What only the tests need: a real browser for the walkthrough pages' test, an X server for the
# start-up dialog test. Only the test step installs them.
TEST_PACKAGES := chromium chromium-driver python3-selenium xvfb
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps test-deps build play test check sanitize fuzz bench clean

# Installs whichever of the Debian packages $(1) are missing.
define install
@missing=$$(for p in $(1); do \
    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
  done); \
if [ -n "$$missing" ]; then \
  echo "installing:" $$missing; \
  $(SUDO) apt-get update -qq && \
  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
fi
endef

deps:
	$(call install,$(PACKAGES))

test-deps: deps
	$(call install,$(TEST_PACKAGES))

build: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

play: build
	./$(BUILD)/quillmarsh

# Every test: the fuzzers, the suite under the sanitizers, and the suite itself, whose summary
# closes the run.
test: fuzz sanitize
	$(MAKE) check

# The suite: unit tests, window tests, scenarios, asset check, monkey, kill test, start-up faults,
# the walkthrough pages in a browser (which only this step installs).
check: build test-deps
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

# The suite built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, with a
# shorter monkey and fewer kills (the sanitizers slow everything down).
sanitize: test-deps
	@[ -f build-asan/build.ninja ] || cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DQUILLMARSH_SANITIZE=ON -DMONKEY_EVENTS=15000 -DKILL_ROUNDS=30
	cmake --build build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir build-asan --output-on-failure -j$$(nproc)

# The settings loader and the script parser under libFuzzer, about a minute each.
FUZZ_SECONDS ?= 60
fuzz: deps
	@[ -f build-fuzz/build.ninja ] || CXX=clang++ cmake -S tests/fuzz -B build-fuzz -G Ninja
	cmake --build build-fuzz
	for target in settings script; do \
	  mkdir -p build-fuzz/corpus-$$target && \
	  ./build-fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	    -print_final_stats=1 build-fuzz/corpus-$$target tests/fuzz/corpus/$$target || exit 1; \
	done

# The benchmarks against their baselines, measured in the same run (a window needs Xvfb and
# xdotool, which this installs too).
bench: build
	$(call install,xvfb xdotool libbenchmark-dev)
	@[ -x $(BUILD)/bench/bench_functions ] || { cmake -S . -B $(BUILD) >/dev/null && cmake --build $(BUILD); }
	./bench/run $(BUILD)
	./$(BUILD)/bench/bench_functions --benchmark_min_time=0.2

clean:
	rm -rf $(BUILD) build-asan build-fuzz
