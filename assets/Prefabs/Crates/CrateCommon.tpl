# A common crate in the skateshop: the lid swings up on its back edge.
object CrateCommon
  component CMenuCrateObject Top=@Top Bottom=@Bottom
  component UITween
    record Move Description="drop in" MoveType=1 From=3 Time=0.6 EaseType=easeOutBounce Is3DModel=true
  object Bottom
    component CContainer
    object Box position=0,0.4,0 scale=1.2,0.8,1.2
      component MeshRenderer mesh=box color=#95A5A6
  object Top position=0,0.8,-0.6
    component CContainer
    component UITween
      record Rotate Description="lid swings open" RotateType=0 From=0 Time=0.5 EaseType=easeOutBack
    object Lid position=0,0.08,0.6 scale=1.25,0.16,1.25
      component MeshRenderer mesh=box color=#95A5A6
