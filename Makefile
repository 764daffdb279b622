# Two commands: `make play` and `make test`. Both install what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs: briefly in `make test`, longer in `make fuzz`.
FUZZ_TEST_SECONDS ?= 5
FUZZ_SECONDS ?= 300
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps configure build play test test-main asan-configure test-asan test-fuzz fuzz-build fuzz soak bench clean

deps:
	@tools/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: the program and its sounds (tests and benchmarks come with `make test`).
# The display is looked for first, before anything is installed or built; ARGS go to the game
# (make play ARGS="--data-dir DIR").
ARGS ?=
play:
	@tools/need-display
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS) --target zorvik zorvik_game_sounds
	$(BUILD)/src/zorvik $(ARGS)

test-main: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

# The sanitizer build (ASan + UBSan) and how its programs are run.
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp

asan-configure: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVIK_SANITIZE=ON -DZORVIK_BENCH=OFF $(CMAKE_ARGS)

test-asan: asan-configure
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(ASAN_ENV) ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure --timeout 600

# The fuzz targets, with clang (which also keeps the tree building with a second compiler).
fuzz-build: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVIK_FUZZ=ON -DZORVIK_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_save fuzz_symbol fuzz_rank_reply fuzz_settings fuzz_xml_lists

test-fuzz: fuzz-build
	tools/fuzz $(FUZZ_BUILD) $(FUZZ_TEST_SECONDS) fresh

fuzz: fuzz-build
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	tools/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

test: test-main test-asan test-fuzz

# The long runs, in the sanitizer build: 10^6 monkey events over every screen and game (a step that
# never returns aborts the run with its seed and last events), and 1000 kills of the save writer.
ZORVIK_SOAK_EVENTS ?= 1000000
ZORVIK_KILLS ?= 1000
soak: asan-configure
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target game_tests
	$(ASAN_ENV) ZORVIK_SOAK_EVENTS=$(ZORVIK_SOAK_EVENTS) ZORVIK_KILLS=$(ZORVIK_KILLS) SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
		$(ASAN_BUILD)/tests/game_tests --gtest_filter='MonkeySoakTest.*:KillTest.*'

# The window benchmarks need a display: Xvfb, at a screen the 1280 x 800 window fits, when there is none.
BENCH_DISPLAY = $(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1280x1024x24")
# A benchmark that stops with an error leaves the program's exit status at 0: the report says it.
bench: build
	$(BENCH_DISPLAY) $(BUILD)/bench/zorvik_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json
	tools/bench-errors $(BUILD)/bench.json

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
