#include "app/studio_start.h"

int main(int argc, char* argv[])
{
    return RunStudio(argc, argv);
}
