/*
 * Works out the save folder from the environment afresh on each call and does not create it. A
 * variable that is set but empty counts as unset.
 */
#include "host/desktop/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string withSeparator(std::string folder) {
  // An empty folder becomes "/", so the result is an absolute path even when no home is known.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string homeFolder() {
  const std::string home = environment("HOME");
  if (!home.empty()) return home;
  // The user database stands in when HOME is unset or empty.
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

}  // namespace

std::string dataFolder() {
  const std::string own = environment("QUILLORY_DATA_DIR");
  if (!own.empty()) return withSeparator(own);
  const std::string xdgData = environment("XDG_DATA_HOME");
  if (!xdgData.empty() && xdgData.front() == '/') return withSeparator(xdgData) + "quillory/";  // relative: ignored
  return withSeparator(homeFolder()) + ".local/share/quillory/";
}

}  // namespace desktop
