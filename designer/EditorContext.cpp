#include "EditorContext.h"

EditorContext* frmMain = nullptr;

EditorContext::~EditorContext()
{
    if (frmMain == this)
        frmMain = nullptr;
}

