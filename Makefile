# Quillmarsh: Find the Way Out
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test (also under the sanitizers,
#               and the fuzzers); make check runs only the ordinary suite

BUILD ?= build
PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
            libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core nlohmann-json3-dev librsvg2-bin \
            libvorbis-dev libgtest-dev jq clang libclang-rt-14-dev clang-format-14
# The walkthrough pages' test drives a real browser; only the test step installs it.
TEST_PACKAGES := chromium chromium-driver python3-selenium
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps test-deps build play test check sanitize fuzz bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

test-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(TEST_PACKAGES)"

build: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

play: build
	./$(BUILD)/quillmarsh

# Every test: the fuzzers, the suite under the sanitizers, and the suite itself, whose summary
# closes the run.
test: fuzz sanitize
	$(MAKE) check

# The suite: unit tests, scenarios, asset check, monkey, kill test, the walkthrough pages in a
# browser (which only this step installs).
check: build test-deps
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

# The suite built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, with a
# shorter monkey and fewer kills (the sanitizers slow everything down).
sanitize: deps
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
	@for p in xvfb xdotool libbenchmark-dev; do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | \
	  grep -q '^install ok installed' || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; fi
	@[ -x $(BUILD)/bench/bench_functions ] || { cmake -S . -B $(BUILD) >/dev/null && cmake --build $(BUILD); }
	./bench/run $(BUILD)
	./$(BUILD)/bench/bench_functions --benchmark_min_time=0.2

clean:
	rm -rf $(BUILD) build-asan build-fuzz
