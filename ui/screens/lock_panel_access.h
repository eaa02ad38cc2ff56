#pragma once
// The lock panel's setup files and library as assistive technology reads them: each
// button by the text it shows, and each message line an alert that a reader speaks when
// it says something new (a save, a load, a setup check's result).
class Clibrary_section;
class Csetup_section;

void DescribeSetupSection(Csetup_section& section);
void DescribeLibrarySection(Clibrary_section& section);
