// Defines one global integer with external linkage, initialised to zero.
int placeholder_app = 0;
