# Quillmarsh: Find the Way Out
#   make play   installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test

BUILD ?= build
PACKAGES := cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev \
            libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core nlohmann-json3-dev librsvg2-bin \
            libvorbis-dev libgtest-dev jq
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build play test clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)

play: build
	./$(BUILD)/quillmarsh

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$$(nproc)

clean:
	rm -rf $(BUILD)
