#pragma once
// The profile's file, section and key names and their defaults.

namespace vorl {

inline constexpr const char* kProfileFileName = "VORL.INI";
inline constexpr const char* kOptionsSection = "Options";
inline constexpr const char* kConfigurationsSection = "Configurations";
inline constexpr const char* kCountdownKey = "Countdown";
inline constexpr const char* kShowPauseKey = "ShowPause";
inline constexpr const char* kCommonKey = "Common";
inline constexpr const char* kDefaultKey = "Default";
inline constexpr const char* kStartMinimizedKey = "StartMinimized";
inline constexpr const char* kSwapMouseKey = "SwapMouse";
inline constexpr const char* kRememberLastKey = "RememberLast";
// "No configuration" in Common; an ordinary name everywhere else.
inline constexpr const char* kNone = "NONE";
inline constexpr int kDefaultCountdown = 10;

}  // namespace vorl
