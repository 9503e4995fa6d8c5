# The idle look of a pickup: a blue crate.
object CrateRareIdle
  object Look rotation=0,20,0 scale=0.6,0.6,0.6
    component MeshRenderer mesh=box color=#3C78DC
