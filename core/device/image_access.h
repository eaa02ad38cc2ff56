#pragma once
// Reading the configuration image away from the read commands. The link worker writes
// the image during every full read, and one starts whenever a hub is plugged in, so the
// screens read it only under the link's image lock (vantor.h): a refresh may take a
// copy, while a path that runs on every pointer move or live view reads just what it
// shows. Writes go through CEdits, which takes the same lock.
#include "core/device/vantor.h"
#include "core/image/flash.h"

// One field of the image, read under the image lock. The address rules name it without
// reading it: ReadField(link, *ButtonLed(image, index, 0)).
template <typename Field> Field ReadField(CVantor& link, const Field& field)
{
    // The image is packed, so a wider field may lie at any address, where no reference
    // should bind: ReadImage reads it as a member.
    static_assert(alignof(Field) == 1, "read a field wider than a byte with ReadImage");
    const auto lock = link.LockImage();
    return field;
}

// What `read` makes of the image, called under the image lock. The result must be a
// value: a pointer or reference into the image would be read after the lock is gone.
template <typename Read> auto ReadImage(CVantor& link, const SVantor_Flash& image, Read read)
{
    const auto lock = link.LockImage();
    return read(image);
}

// The whole image, copied under the image lock.
inline SVantor_Flash ImageCopy(CVantor& link, const SVantor_Flash& image)
{
    const auto lock = link.LockImage();
    return image;
}
