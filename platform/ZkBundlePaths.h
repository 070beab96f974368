// Where the application and its modules live, and the user's home folder (the
// application's container when it runs sandboxed).
#pragma once

#include <QString>

namespace zkplatform {

// The folder of the application's main bundle: on Linux the installation folder above bin/.
QString mainBundlePath();
QString homeDirectory();
// The folder of the module file that holds `address` (a function or object of it);
// empty when no loaded module holds it.
QString bundlePathContaining(const void* address);

namespace testing {
// Empty texts go back to the real folders.
void setMainBundlePath(const QString& path);
void setHomeDirectory(const QString& path);
} // namespace testing

} // namespace zkplatform
