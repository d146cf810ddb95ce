#pragma once

// Start-up: shows the main window, then does the work that follows its appearance.

class Desktop;
class Form1;

namespace Module1 {

// Creates and shows the main window centred on the screen; the caller owns the result.
Form1 *start(Desktop &desktop);

} // namespace Module1
