// zq_content_check [CONTENT_DIR]: checks every scene of the build and every shared template
// and prints each problem on its own line. Exit code 0 when there are none, 1 otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/RegisterComponents.h"
#include "tools/content_check/ContentCheck.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::fprintf(stderr,
                 "usage: zq_content_check [CONTENT_DIR]\n"
                 "  CONTENT_DIR defaults to $ZQ_CONTENT_DIR, else %s\n",
                 ZQ_CONTENT_DIR);
    return 2;
  }
  std::string dir = ZQ_CONTENT_DIR;
  if (argc == 2) {
    dir = argv[1];
  } else if (const char* env = std::getenv("ZQ_CONTENT_DIR"); env && *env) {
    dir = env;
  }

  zq::registerAllComponents();
  const zq::ContentReport report = zq::checkContent(dir);
  for (const zq::LoadError& e : report.problems) std::printf("%s\n", e.text().c_str());
  for (const std::string& w : report.warnings) std::printf("warning: %s\n", w.c_str());
  std::printf("%s\n", report.summary().c_str());
  return report.ok() ? 0 : 1;
}
