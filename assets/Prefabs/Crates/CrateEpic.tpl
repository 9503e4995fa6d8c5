# A epic crate in the skateshop: planks in its rarity's colour on metal
# corners with the emblem in front; the lid swings up on its hinge.
object CrateEpic
  component CMenuCrateObject Top=@Top Bottom=@Bottom
  component UITween
    record Move Description="drop in" MoveType=1 From=3 Time=0.6 EaseType=easeOutBounce Is3DModel=true
  object Bottom
    component CContainer
    object Box
      component MeshRenderer mesh=Models/Kit/MenuCrateEpicBody texture=Textures/Kit/PaletteStreets
  object Top position=0,0.8,-0.6
    component CContainer
    component UITween
      record Rotate Description="lid swings open" RotateType=0 From=0 Time=0.5 EaseType=easeOutBack
    object Lid position=0,0.08,0.6
      component MeshRenderer mesh=Models/Kit/MenuCrateEpicLid texture=Textures/Kit/PaletteStreets
