# make run  : install missing packages, configure, build, start the program
# make test : same set-up, then every test
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/brellquarnet

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD_DIR)/bench/brellquarnet_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/bench/brellquarnet_gui_bench

clean:
	rm -rf $(BUILD_DIR)
