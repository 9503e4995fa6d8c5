# A crate display of the crate screens; the model comes with the crate screens.
object CrateRare
  component CMenuCrateObject
