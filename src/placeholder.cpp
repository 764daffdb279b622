// The game library; its classes arrive with the shell.
namespace zorvik {}
