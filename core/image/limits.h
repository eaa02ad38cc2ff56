#pragma once
// The range of a setting the image holds as a plain number, where the studio, a setup
// file and the shift-light model must agree on it. The brightnesses' range lives with
// their modes (brightness.h).

// The shift-warning flash (rpm_interval_extra): 0 is off, 1..10 blinks that many times a
// second. The editor's slider offers these levels; a stored level above counts as 10.
inline constexpr int kFlashMax = 10;
