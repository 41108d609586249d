/*
 * Gives Note its reflected name; it has no fields to describe.
 */
#include "framework/diagnostics/Note.h"

namespace VORKEngine::Debuging {

void Note::Describe(Platform::TypeBuilder<Note>& t) {
    t.Name("VORKEngine.Debuging.Note");
}

}  // namespace VORKEngine::Debuging
