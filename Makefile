# Entry points for a fresh Debian machine: `make play` and `make test`.
PRESET ?= release
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: play test build deps asan bench assets install clean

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

bench: build
	@build/$(PRESET)/lumbre_bench

assets: build
	@cmake --build --preset $(PRESET) --target assets

# The game, its data, menu entry, icons, metainfo and man page under $(PREFIX).
install: build
	@cmake --install build/$(PRESET) --prefix $(PREFIX)

clean:
	rm -rf build
