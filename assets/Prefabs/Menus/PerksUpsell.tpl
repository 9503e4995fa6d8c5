# The perk upsell before a run: three perk offers revealed one by one on the
# left; on the right the start layer and the head starts of an endless run,
# or a word on perks in a career run. The footer carries GO and the respin.
object PerksUpsell active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntryUpsell IncludeBackdrop=true
    perksPanel=@Offers
    perkPrefab=Prefabs/Menus/PerksUpsellItem
    CareerPerksHeader=@CareerPerks
    PermanentPerksPanel=@Permanent
    PermanentPerkBgs=[@Permanent/Layers/Streets @Permanent/Layers/Subways @Permanent/Layers/Rooftops]
    PermanentPerkBgSelected=#FFD933FF
    PermanentPerkBgUnselected=#40464EFF
    PermanentPerkPurchaseButtons=[@Permanent/HeadStart/Buy @Permanent/DoubleHeadStart/Buy]
    PermanentPerkPurchasedPanels=[@Permanent/HeadStart/Bought @Permanent/DoubleHeadStart/Bought]
    PermanentPerkUseCosts=[@Permanent/HeadStart/Buy/Cost @Permanent/DoubleHeadStart/Buy/Cost]
    PermanentPerkPops=[@Permanent/Layers/Streets @Permanent/Layers/Subways @Permanent/Layers/Rooftops @Permanent/HeadStart @Permanent/DoubleHeadStart]
    PermanentPerkFx=[@Permanent/Layers/Streets/Fx @Permanent/Layers/Subways/Fx @Permanent/Layers/Rooftops/Fx @Permanent/HeadStart/Fx @Permanent/DoubleHeadStart/Fx]
  object Offers
    component RectTransform anchorMin=0.02,0.18 anchorMax=0.67,0.8 sizeDelta=0,0
  object CareerPerks active=false
    component RectTransform anchorMin=0.69,0.18 anchorMax=0.98,0.8 sizeDelta=0,0
    component UiImage sprite=UI/panel color=#1B2430CC raycastTarget=false
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-20 sizeDelta=-30,50
      component UiText text="@ScriptMisc/Perks" fontSize=34 minFontSize=22 font=DejaVuSans-Bold color=#FFD933FF
    object Text
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-40,-120 anchoredPosition=0,-30
      component UiText text="@Menus/Buy up to three perks for this run. Respin for new offers." fontSize=26 minFontSize=17 color=#FFFFFFFF
  object Permanent active=false
    component RectTransform anchorMin=0.69,0.18 anchorMax=0.98,0.8 sizeDelta=0,0
    component UiImage sprite=UI/panel color=#1B2430CC raycastTarget=false
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=-20,40
      component UiText text="@Menus/Start on" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#FFFFFFFF
    object Layers
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-56 sizeDelta=-20,70
      object Streets
        component RectTransform anchorMin=0,0 anchorMax=0.333,1 sizeDelta=-8,0
        component UiImage sprite=UI/streets color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        component UIPopScale
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-4,0
          component UiText text="Streets" fontSize=20 font=DejaVuSans-Bold color=#101418FF wrap=false
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#FFD933
      object Subways
        component RectTransform anchorMin=0.333,0 anchorMax=0.667,1 sizeDelta=-8,0
        component UiImage sprite=UI/subways color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        component UIPopScale
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-4,0
          component UiText text="Subways" fontSize=20 font=DejaVuSans-Bold color=#101418FF wrap=false
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#FFD933
      object Rooftops
        component RectTransform anchorMin=0.667,0 anchorMax=1,1 sizeDelta=-8,0
        component UiImage sprite=UI/rooftops color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        component UIPopScale
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-4,0
          component UiText text="Rooftops" fontSize=20 font=DejaVuSans-Bold color=#101418FF wrap=false
        object Fx
          component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=16 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=20 startColor=#FFD933
    object HeadStart
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-150 sizeDelta=-20,100
      component UIPopScale
      object Buy
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=-10,0
          component UiText text="@Menus/Head start" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#101418FF wrap=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=-10,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#101418FF wrap=false
      object Bought active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#4DE64DFF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-10,0
          component UiText text="@Menus/Head start!" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF wrap=false
      object Fx
        component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=20 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=30 startColor=#3FB8FF
    object DoubleHeadStart
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-270 sizeDelta=-20,100
      component UIPopScale
      object Buy
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0.5 anchorMax=1,1 sizeDelta=-10,0
          component UiText text="@Menus/Double head start" fontSize=26 minFontSize=17 font=DejaVuSans-Bold color=#101418FF wrap=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,0.5 sizeDelta=-10,0
          component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#101418FF wrap=false
      object Bought active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#4DE64DFF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-10,0
          component UiText text="@Menus/Double head start!" fontSize=28 minFontSize=18 font=DejaVuSans-Bold color=#101418FF wrap=false
      object Fx
        component ParticleSystem playOnAwake=false looping=false duration=0.5 rateOverTime=0 burstCount=20 startLifetime=0.3,0.5 startSpeed=40,100 startSize=3,7 shape=sphere shapeRadius=30 startColor=#3FB8FF
