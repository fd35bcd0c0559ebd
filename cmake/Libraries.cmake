# The header-only libraries every build uses: fmt, CLI11, nlohmann-json.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
