#pragma once
// Which of the process's standard streams are terminals, made ready for what vantorctl
// draws on them: the monitor's colours and redraw in place, the progress bar's carriage
// returns, and UTF-8 (the owner's name, the hub's words).
struct Terminals {
    bool in = false;
    bool out = false;
    bool err = false;
};

Terminals SetUpTerminals();
