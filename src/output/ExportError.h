#pragma once

#include "canvas/Errors.h"

// An export that cannot be made: arguments that do not describe one, a picture without pixels,
// a page that cannot be set up, a file that cannot be written. Nothing is left at the target.
class EExportError : public Exception {
    using Exception::Exception;
};
