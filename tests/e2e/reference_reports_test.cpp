// Play must not change by accident: whole headless matches of the real executable, for a
// few seeds, must end in state reports with the hashes held in reference_reports.txt.
//
// When play or the state report is meant to change, refresh the hashes with one command
// (after building) and commit the file:
//
//   PP_REFRESH_REFERENCE_REPORTS=1 build/tests/e2e/e2e_tests --gtest_filter='ReferenceReports*'
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <string>

#include "e2e/run_process.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMatchSeconds = "180";
constexpr std::uint32_t kSeeds[] = {1, 7, 42};

std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The report as play left it: the game's version is not play, so a new one keeps the hashes.

std::string playReport(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  nlohmann::json report = nlohmann::json::parse(in);
  report.erase("version");
  return report.dump();
}

// 64-bit FNV-1a, written as 16 hex digits.
std::string hashOf(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// "seed hash" lines; '#' starts a comment line.
std::map<std::uint32_t, std::string> readReference() {
  std::map<std::uint32_t, std::string> hashes;
  std::istringstream lines(readAll(PP_REFERENCE_REPORTS));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::uint32_t seed = 0;
    std::string hash;
    if (fields >> seed >> hash) hashes[seed] = hash;
  }
  return hashes;
}

void writeReference(const std::map<std::uint32_t, std::string>& hashes) {
  std::ofstream out(PP_REFERENCE_REPORTS, std::ios::trunc);
  out << "# Hashes of the state report after " << kMatchSeconds
      << " s of a headless match (--start match), by seed.\n"
      << "# Refresh: see tests/e2e/reference_reports_test.cpp.\n";
  for (const auto& [seed, hash] : hashes)
    out << seed << ' ' << hash << '\n';
}

TEST(ReferenceReports, WholeMatchesEndInTheReferenceStateReports) {
  testing_support::TempDir folder{"pp-reference"};
  fs::create_directories(folder.path());
  // The matches run side by side, each with its own data folder.
  std::map<std::uint32_t, std::future<e2e::ProcessResult>> runs;
  for (std::uint32_t seed : kSeeds) {
    const std::string name = "seed-" + std::to_string(seed);
    runs[seed] = std::async(std::launch::async, [&folder, seed, name] {
      return e2e::runProcess({PP_GAME_EXECUTABLE, "--headless", "--start", "match", "--seconds",
                              kMatchSeconds, "--seed", std::to_string(seed), "--state-out",
                              (folder / (name + ".json")).string(), "--data-dir",
                              (folder / name).string()});
    });
  }
  std::map<std::uint32_t, std::string> measured;
  for (auto& [seed, run] : runs) {
    const e2e::ProcessResult result = run.get();
    ASSERT_EQ(result.exitCode, 0) << result.err;
    measured[seed] = hashOf(playReport(folder / ("seed-" + std::to_string(seed) + ".json")));
  }

  if (std::getenv("PP_REFRESH_REFERENCE_REPORTS")) {
    writeReference(measured);
    GTEST_SKIP() << "reference hashes written to " << PP_REFERENCE_REPORTS;
  }
  const auto reference = readReference();
  for (const auto& [seed, hash] : measured) {
    const auto found = reference.find(seed);
    ASSERT_NE(found, reference.end()) << "no reference hash for seed " << seed;
    EXPECT_EQ(hash, found->second)
        << "seed " << seed << " played differently; if that is meant, refresh the hashes "
        << "as tests/e2e/reference_reports_test.cpp says";
  }
}

}  // namespace
