/*
 * Supplies the default check for edits without an override, passing even empty text.
 */
#include "ZkxUiWidgets.h"

bool ZkxUiEdit::convert(QString&) { return true; }
