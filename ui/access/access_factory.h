#pragma once
// Hands Qt the studio labels' accessible interfaces (label_accessible.h). Qt asks the
// factory only when assistive technology, or a test, asks for an interface.
void InstallAccessFactory();
