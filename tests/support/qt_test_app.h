#pragma once
// The Qt set-up every widget test needs, done once per test program: the application
// object (offscreen or on X, as the test command chose), the studio's font names mapped
// onto the installed fonts, and the picture folder pointed at the pictures the build
// drew. Call it from SetUpTestSuite or at the start of a test; later calls do nothing.
class QApplication;

QApplication& StartQtTests();
