#include "core/setup/setup_document.h"

#include <utility>

CSetupDocument::CSetupDocument(const SVantor_Flash& setup, SetupOrigin origin)
    : image_(setup),
      origin_(std::move(origin)),
      link_(image_, bus_),
      edits_(image_, link_, EditSink::none)
{}
