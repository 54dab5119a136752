# Entry points. Each target does its own set-up, so they work on a fresh machine.
.PHONY: setup configure build test test-live test-sanitize test-tsan demo bench fuzz check check-macos app format lint clean

setup:
	@scripts/setup

configure: setup
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

test: build
	@ctest --preset default

# The AT-SPI layer against a live LibreOffice Calc on a display of its own; Calc is stopped however
# the tests end.
test-live: build
	@scripts/setup-live
	@scripts/live-calc start
	@status=0; (eval "$$(scripts/live-calc env)" && build/default/Tests/VelloquartLiveTests) || status=$$?; \
	  scripts/live-calc stop; exit $$status

test-sanitize: setup
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	@ctest --preset sanitize

test-tsan: setup
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan
	@ctest --preset tsan

# Only the program: a newcomer sees the demo without waiting for the tests and benchmarks.
demo: configure
	@cmake --build --preset default --target velloquart
	@build/default/Sources/velloquart/velloquart demo

bench: build
	@build/default/Benchmarks/VelloquartBenchmarks

fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

# The layer check (and its test on planted mistakes) and the format check: quick, no build needed.
check: setup
	@scripts/check-layers
	@scripts/check-layers --self-test >/dev/null
	@git ls-files '*.cpp' '*.h' '*.mm' | xargs clang-format --dry-run --Werror

# Velloquart.app, built, made self-contained and signed (ad hoc unless VELLOQUART_SIGNING_IDENTITY names
# one) every time; macOS only.
app: configure
	@[ "$$(uname -s)" = Darwin ] || { echo "make app: Velloquart.app is built on macOS; here, make check-macos compiles its sources" >&2; exit 1; }
	@cmake --build --preset default --target VelloquartMacApp
	@echo "Velloquart.app: build/default/Sources/VelloquartMacOS/Velloquart.app"

# The macOS backend compiled (syntax only) against GNUstep's headers and our declarations; any system.
check-macos: setup
	@scripts/check-macos

format: setup
	@git ls-files '*.cpp' '*.h' '*.mm' | xargs clang-format -i

lint: configure
	@scripts/lint

clean:
	@rm -rf build
