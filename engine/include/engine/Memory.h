#pragma once
// Memory the program has freed, given back to the system. The C library keeps freed heap pages for
// later allocations, and with many small blocks still in use among them it cannot shrink the heap:
// after a large part of the program has gone (a level, a round and its art), most of those pages
// would stay resident for nothing.
namespace engine {

// Once what is being torn down now has been released (in the loop turn after the current runtime's
// next frame: drawing that frame releases what the drawing held of it), gives the heap's free pages
// back to the system. Calls before then make one; with no runtime it is done at once.
void releaseFreedMemory();

}  // namespace engine
