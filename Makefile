# A thin front for the CMake presets. Each target first installs the packages that are missing.
SOURCES = $(shell find $(wildcard src tests tools bench) -name '*.h' -o -name '*.cpp')
JOBS ?= $(shell nproc)

.PHONY: all run test bench soak format check-format tidy packages clean

all: packages
	@echo "== Building the application into build/release/app"
	@cmake --preset release --log-level=WARNING
	@cmake --build --preset release -j $(JOBS)

run: all
	@echo "== Starting the application"
	@build/release/app/oru

test: packages
	@echo "== Building and running the tests under the sanitizers"
	@cmake --preset test --log-level=WARNING
	@cmake --build --preset test -j $(JOBS)
	@ctest --preset test -j $(JOBS)

# Only the figures go to the standard output; the application's log goes to build/release/bench.log.
bench:
	@tools/install-packages.sh >&2
	@cmake --preset release --log-level=WARNING >&2
	@cmake --build --preset release -j $(JOBS) --target oru_bench oru_window_bench oru_bare_window oru >&2
	@build/release/bench/oru_bench 2>build/release/bench.log || { tail build/release/bench.log >&2; exit 1; }
	@XDG_RUNTIME_DIR=$$(mktemp -d) xvfb-run -a -s '-screen 0 1280x1024x24' build/release/bench/oru_window_bench \
		build/release/app/oru build/release/bench/oru_bare_window 2>>build/release/bench.log \
		|| { tail build/release/bench.log >&2; exit 1; }

# The long runs of tests/robustness under the sanitizers: a million random actions and 200 kills, from a fresh seed
# unless ORU_SEED gives one. `make test` runs a short stretch of each from a fixed seed.
soak: packages
	@cmake --preset test --log-level=WARNING
	@cmake --build --preset test -j $(JOBS) --target robustness_tests
	@seed=$${ORU_SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}; echo "== Soaking from seed $$seed"; \
		ORU_SOAK=1 ORU_SEED=$$seed build/test/tests/robustness_tests 2>build/test/soak.log \
		|| { tail -50 build/test/soak.log >&2; echo "== Failed; ORU_SEED=$$seed make soak repeats it" >&2; exit 1; }

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@echo "== Checking the formatting"
	@clang-format --dry-run --Werror $(SOURCES)

# Reads the compile commands of the test build, so it configures that build first.
tidy: packages
	@echo "== Checking the sources with clang-tidy"
	@cmake --preset test --log-level=WARNING
	@JOBS=$(JOBS) tools/tidy.sh

packages:
	@tools/install-packages.sh

clean:
	rm -rf build
