# Entry points for a fresh Debian machine: `make play` and `make test`.
PRESET ?= release
JOBS ?= $(shell nproc)

.PHONY: play test build deps asan bench assets clean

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

clean:
	rm -rf build
