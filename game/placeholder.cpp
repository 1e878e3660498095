// Defines one global integer set to 0 and nothing else.
int placeholder_game = 0;
