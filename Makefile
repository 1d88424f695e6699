# Entry points for a fresh Debian machine: `make play` and `make test`.
PRESET ?= release
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

MINUTES ?= 30
KILL_TRIALS ?= 2000

SECONDS ?= 20

.PHONY: play test build deps asan bench perf assets install clean soak fuzz

deps:
	@scripts/install-deps

build: deps
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) -j $(JOBS)

play: build
	@scripts/play build/$(PRESET)/lumbrevale $(ARGS)

test: build
	@ctest --preset $(PRESET)

asan:
	@$(MAKE) test PRESET=asan

# Every fuzz target (clang, address and undefined-behaviour sanitizers) for SECONDS on its corpus.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/fuzz build/fuzz $(SECONDS)

# Random input in every scene for MINUTES, memory sampled; then the kill test with KILL_TRIALS kills.
soak: build
	@scripts/soak build/$(PRESET)/lumbrevale $(MINUTES) 6 build/$(PRESET)/soak
	@LUMBRE_KILL_TRIALS=$(KILL_TRIALS) build/$(PRESET)/lumbre_tests --gtest_filter='KillTest.*'

bench: build
	@build/$(PRESET)/lumbre_bench

# Frame cost in a real window (Nivel1 and Menu, GL and software renderers): REPS=3 SCREEN=1280x720x24 FULLSCREEN=
perf: build
	@scripts/install-deps --perf
	@bench/perf/perf.sh $(or $(REPS),3)

assets: build
	@cmake --build --preset $(PRESET) --target assets

# The game, its data, menu entry, icons, metainfo and man page under $(PREFIX).
install: build
	@cmake --install build/$(PRESET) --prefix $(PREFIX)

clean:
	rm -rf build
