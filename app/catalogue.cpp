// The scene catalogue.
