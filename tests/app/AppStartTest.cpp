/*
 * Checks MissingDesktopSession with environments given as a lookup over a map, so no real
 * variables are read: it explains itself in one line naming xvfb-run exactly when no session can
 * be shown.
 */
#include "app/DesktopSession.h"
#include "app/PlatformStart.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace app {
namespace {

TEST(AppStartTest, DesktopSessionIsFoundOrExplained) {
  struct Row {
    std::map<std::string, std::string> environment;
    bool missing;
  };
  // An empty variable counts as unset; offscreen needs no display, while xcb, wayland or an empty
  // platform without one still need the message.
  for (const Row& row :
       {Row{{}, true}, Row{{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
        Row{{{"DISPLAY", ":0"}}, false}, Row{{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
        Row{{{"QT_QPA_PLATFORM", "offscreen"}}, false}, Row{{{"QT_QPA_PLATFORM", "xcb"}}, true},
        Row{{{"QT_QPA_PLATFORM", "wayland"}}, true}, Row{{{"QT_QPA_PLATFORM", ""}}, true}}) {
    const auto missing = MissingDesktopSession([&row](const char* name) -> const char* {
      const auto it = row.environment.find(name);
      return it == row.environment.end() ? nullptr : it->second.c_str();
    });
    ASSERT_EQ(missing.has_value(), row.missing);
    if (missing) {
      EXPECT_EQ(missing->find('\n'), std::string::npos);
      EXPECT_NE(missing->find("xvfb-run"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace app
