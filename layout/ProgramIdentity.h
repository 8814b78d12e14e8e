#pragma once

// The names the program goes by outside its window. The build reads AppId
// from this file too (layout/CMakeLists.txt) for the package: keep it on one line.

namespace ProgramIdentity {

// Names the desktop entry, the metainfo, the icons and the Wayland app id.
inline constexpr const char *AppId = "app.tumblebox.Tumblebox";
// Where the logo leads: scheme and host only; a reserved name, so it can never
// point at someone else's site.
inline constexpr const char *HomePageUrl = "http://www.tumblebox.example";

} // namespace ProgramIdentity
