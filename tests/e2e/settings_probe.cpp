// A tiny program that writes or reads one settings key, so that tests can check what one
// process stores is what the next one reads.
//   settings_probe FILE set KEY VALUE
//   settings_probe FILE get KEY
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log.h"
#include "platform/settings_store.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: settings_probe FILE set KEY VALUE | FILE get KEY\n");
    return 2;
  }
  platform::Log log;
  platform::StderrSink sink;
  log.attach(sink);
  auto store = platform::openSettingsFile(argv[1], log);
  const std::string verb = argv[2];
  if (verb == "set" && argc == 5) {
    store->setInt(argv[3], static_cast<std::int32_t>(std::strtol(argv[4], nullptr, 10)));
    return 0;
  }
  if (verb == "get") {
    const auto value = store->find(argv[3]);
    if (!value) return 1;
    std::printf("%d\n", *value);
    return 0;
  }
  return 2;
}
