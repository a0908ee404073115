#pragma once
// The pictures of the statistics box and the upgrade box (their plates, buttons, icons and the
// fish of each size). Decoding them takes longer than building either box, so the loading
// screen decodes them once, while it waits, and a box's first opening finds them ready.
namespace PopupPictures {

void preload();

}  // namespace PopupPictures
