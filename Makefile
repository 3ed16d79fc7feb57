# Two commands do all the set-up on a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build app run test sanitize bench install uninstall package screenshots clean

all: build

# Checked when make reads this file, so a missing display is said before minutes of building.
ifneq ($(filter run,$(MAKECMDGOALS)),)
ifeq ($(DISPLAY)$(WAYLAND_DISPLAY)$(QT_QPA_PLATFORM),)
$(error Pulvano needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set))
endif
endif

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt
	@echo "Configuring the build in $(BUILD)/"
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

configure: deps $(BUILD)/build.ninja

# Everything: the program, its tests and benchmarks.
build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

# Only the program and what it needs (its libraries, QML modules, translations, icons), in the
# same build folder, so a later `make test` builds just the rest.
app: configure
	@cmake --build $(BUILD) --parallel $(JOBS) --target pulvano

run: app
	@$(BUILD)/src/app/pulvano

test: build
	@ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

# The unit tests built with the address, undefined-behaviour and leak sanitizers, in a tree of
# their own; the real-window runs, the views and the installed program stay with `test`.
$(SANITIZE_BUILD)/build.ninja: CMakeLists.txt
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPULVANO_SANITIZE=ON >/dev/null

sanitize: deps $(SANITIZE_BUILD)/build.ninja
	@cmake --build $(SANITIZE_BUILD) --target unit_tests --parallel $(JOBS)
	@ctest --test-dir $(SANITIZE_BUILD) -L unit --output-on-failure --parallel $(JOBS)

bench: build
	@scripts/run-benchmarks $(BUILD)

# DESTDIR, when given, is honoured by both.
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

uninstall: $(BUILD)/build.ninja
	@scripts/uninstall $(BUILD) $(PREFIX)

# A Debian package in $(BUILD): pulvano_<version>_<arch>.deb
package: build
	@cmake --build $(BUILD) --target package

# Refreshes docs/screenshots/ from the real window under a private X server.
screenshots: build
	@scripts/take-screenshots $(BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
